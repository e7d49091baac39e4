// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.content.pm;

public abstract class PackageManager {
    public static class NameNotFoundException extends Exception {}

    public abstract PackageInfo getPackageInfo(String packageName, int flags) throws NameNotFoundException;
}
