// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.content.res;

import java.io.IOException;
import java.io.InputStream;

public final class AssetManager {
    public String[] list(String path) throws IOException { return null; }

    public InputStream open(String fileName) throws IOException { return null; }
}
