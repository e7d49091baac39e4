package com.solitaire.engine;

import android.content.ActivityNotFoundException;
import android.content.Intent;
import android.net.Uri;
import android.os.Bundle;
import android.util.Log;

import org.libsdl.app.SDLActivity;

/**
 * The engine's activity: SDL2 owns the window, the frame loop, input and sound; this class adds what the
 * engine offers every game on a phone (opening a link) and hands the game where its resources are.
 */
public class EngineActivity extends SDLActivity {
    private static final String TAG = "EngineActivity";
    private static volatile EngineActivity current;
    private String resourceRoot = "";

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        // The engine reads its resources as files: the packed assets are laid out once per version first.
        resourceRoot = AssetUnpacker.unpack(this);
        super.onCreate(savedInstanceState);
        current = this;
    }

    @Override
    protected void onDestroy() {
        if (current == this) current = null;
        super.onDestroy();
    }

    /** SDL2 and the game's own library, which holds the engine and the game. */
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }

    /** The game's program reads its resource root and writable directory from here. */
    @Override
    protected String[] getArguments() {
        return new String[] {"--resources", resourceRoot, "--data", getFilesDir().getAbsolutePath()};
    }

    /** Called by the game from its own thread: opens a web link in the user's browser. */
    public static void gotoURL(final String url) {
        final EngineActivity activity = current;
        if (activity == null) return;
        if (!Links.isWebLink(url)) {
            Log.w(TAG, "not a web link; not opened: " + url);
            return;
        }
        activity.runOnUiThread(() -> {
            try {
                activity.startActivity(new Intent(Intent.ACTION_VIEW, Uri.parse(url)));
            } catch (ActivityNotFoundException e) {
                Log.w(TAG, "no browser for " + url);
            }
        });
    }
}
