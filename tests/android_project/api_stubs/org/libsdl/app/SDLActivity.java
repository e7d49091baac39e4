// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package org.libsdl.app;

import android.app.Activity;

/** The part of SDL2's activity the engine's activity builds on. */
public class SDLActivity extends Activity {
    protected String[] getLibraries() { return null; }

    protected String[] getArguments() { return null; }
}
