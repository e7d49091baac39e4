// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.content.pm;

public class PackageInfo {
    public String versionName;
    public long lastUpdateTime;
}
