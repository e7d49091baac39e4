// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.content;

import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import android.content.res.Resources;
import java.io.File;

public abstract class Context {
    public abstract AssetManager getAssets();

    public abstract Resources getResources();

    public abstract PackageManager getPackageManager();

    public abstract String getPackageName();

    public abstract File getFilesDir();

    public abstract File getNoBackupFilesDir();

    public abstract void startActivity(Intent intent);

    public final String getString(int resId) { return null; }

    public final String getString(int resId, Object... formatArgs) { return null; }
}
