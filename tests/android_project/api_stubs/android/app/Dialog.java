// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.app;

import android.content.Context;
import android.content.DialogInterface;
import android.view.View;
import android.view.ViewGroup;

public class Dialog implements DialogInterface {
    public Dialog(Context context, int themeResId) {}

    public final boolean requestWindowFeature(int featureId) { return false; }

    public void setContentView(View view, ViewGroup.LayoutParams params) {}

    public void setCancelable(boolean flag) {}

    public void setOnCancelListener(DialogInterface.OnCancelListener listener) {}

    public void show() {}

    public boolean isShowing() { return false; }

    public void dismiss() {}
}
