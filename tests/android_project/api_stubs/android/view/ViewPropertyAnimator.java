// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.view;

public class ViewPropertyAnimator {
    public ViewPropertyAnimator alpha(float value) { return this; }

    public ViewPropertyAnimator setDuration(long duration) { return this; }

    public ViewPropertyAnimator withEndAction(Runnable runnable) { return this; }
}
