// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.graphics;

public class Color {
    public static final int WHITE = 0xFFFFFFFF;

    public static int rgb(int red, int green, int blue) { return 0; }
}
