// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.widget;

import android.content.Context;
import android.view.View;

public class TextView extends View {
    public TextView(Context context) {
        super(context);
    }

    public final void setText(CharSequence text) {}

    public final void setText(int resId) {}

    public void setTextColor(int color) {}

    public void setTextSize(float size) {}
}
