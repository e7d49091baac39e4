// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.content.res;

import android.util.DisplayMetrics;

public class Resources {
    public DisplayMetrics getDisplayMetrics() { return null; }
}
