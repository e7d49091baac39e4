// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.view;

public class Gravity {
    public static final int CENTER = 17;
}
