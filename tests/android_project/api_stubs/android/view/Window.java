// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.view;

public abstract class Window {
    public static final int FEATURE_NO_TITLE = 1;
}
