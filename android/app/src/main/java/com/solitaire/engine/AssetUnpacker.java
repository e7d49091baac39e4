package com.solitaire.engine;

import android.content.Context;
import android.content.pm.PackageInfo;
import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import android.util.Log;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/**
 * Lays the APK's packed resources ("res" and "QOB") out as files in the app's own storage, once per
 * installed version: the engine reads resources through ordinary file paths.
 */
final class AssetUnpacker {
    private static final String TAG = "AssetUnpacker";
    private static final String[] ROOTS = {"res", "QOB"};

    private AssetUnpacker() {}

    /** The resource root that holds "res" and "QOB"; empty when they could not be laid out. */
    static String unpack(Context context) {
        File root = new File(context.getNoBackupFilesDir(), "resources-" + versionOf(context));
        File done = new File(root, ".complete");
        if (done.exists()) return root.getAbsolutePath();
        deleteTree(context.getNoBackupFilesDir(), "resources-"); // older versions' copies
        try {
            AssetManager assets = context.getAssets();
            for (String name : ROOTS) copyTree(assets, name, new File(root, name));
            if (!done.createNewFile()) throw new IOException("cannot mark " + root + " complete");
            return root.getAbsolutePath();
        } catch (IOException e) {
            // A half-written copy is never used: without its mark it is laid out again next launch.
            Log.e(TAG, "resources could not be laid out: " + e);
            return "";
        }
    }

    private static String versionOf(Context context) {
        try {
            PackageInfo info = context.getPackageManager().getPackageInfo(context.getPackageName(), 0);
            return info.versionName + "-" + info.lastUpdateTime;
        } catch (PackageManager.NameNotFoundException e) {
            return "unknown";
        }
    }

    private static void copyTree(AssetManager assets, String path, File target) throws IOException {
        String[] children = assets.list(path);
        if (children != null && children.length > 0) {
            if (!target.isDirectory() && !target.mkdirs()) throw new IOException("cannot make " + target);
            for (String child : children) copyTree(assets, path + "/" + child, new File(target, child));
            return;
        }
        try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(target)) {
            byte[] buffer = new byte[64 * 1024];
            for (int n; (n = in.read(buffer)) > 0; ) out.write(buffer, 0, n);
        }
    }

    private static void deleteTree(File parent, String prefix) {
        File[] entries = parent.listFiles();
        if (entries == null) return;
        for (File entry : entries) {
            if (entry.getName().startsWith(prefix)) deleteRecursively(entry);
        }
    }

    private static void deleteRecursively(File file) {
        File[] children = file.listFiles();
        if (children != null) for (File child : children) deleteRecursively(child);
        if (!file.delete()) Log.w(TAG, "could not delete " + file);
    }
}
