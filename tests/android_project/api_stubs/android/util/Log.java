// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.util;

public final class Log {
    public static int w(String tag, String msg) { return 0; }

    public static int e(String tag, String msg) { return 0; }
}
