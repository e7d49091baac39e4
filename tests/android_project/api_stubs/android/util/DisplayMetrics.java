// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.util;

public class DisplayMetrics {
    public float density;
}
