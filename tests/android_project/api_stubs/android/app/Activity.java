// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.app;

import android.content.Context;
import android.content.Intent;
import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import android.content.res.Resources;
import android.os.Bundle;
import android.view.View;
import android.view.ViewGroup;
import java.io.File;

public class Activity extends Context {
    protected void onCreate(Bundle savedInstanceState) {}

    protected void onPause() {}

    protected void onDestroy() {}

    public void onBackPressed() {}

    public void finish() {}

    public final void runOnUiThread(Runnable action) {}

    public void addContentView(View view, ViewGroup.LayoutParams params) {}

    public void setContentView(View view) {}

    public boolean isFinishing() { return false; }

    @Override
    public AssetManager getAssets() { return null; }

    @Override
    public Resources getResources() { return null; }

    @Override
    public PackageManager getPackageManager() { return null; }

    @Override
    public String getPackageName() { return null; }

    @Override
    public File getFilesDir() { return null; }

    @Override
    public File getNoBackupFilesDir() { return null; }

    @Override
    public void startActivity(Intent intent) {}
}
