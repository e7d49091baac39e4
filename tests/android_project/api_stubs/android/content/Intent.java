// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.content;

import android.net.Uri;

public class Intent {
    public static final String ACTION_VIEW = "android.intent.action.VIEW";

    public Intent(String action, Uri uri) {}

    public Intent(Context packageContext, Class<?> cls) {}
}
