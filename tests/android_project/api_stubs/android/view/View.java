// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.view;

import android.content.Context;

public class View {
    public interface OnClickListener {
        void onClick(View v);
    }

    public View(Context context) {}

    public void setBackgroundColor(int color) {}

    public void setClickable(boolean clickable) {}

    public void setOnClickListener(OnClickListener listener) {}

    public ViewPropertyAnimator animate() { return null; }

    public final ViewParent getParent() { return null; }
}
