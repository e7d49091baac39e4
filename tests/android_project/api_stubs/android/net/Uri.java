// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.net;

public abstract class Uri {
    public static Uri parse(String uriString) { return null; }
}
