package com.solitaire.engine;

import java.net.URI;
import java.net.URISyntaxException;

/** Which links the engine hands to the system's browser: web pages only, never a file or an intent. */
public final class Links {
    private Links() {}

    public static boolean isWebLink(String link) {
        if (link == null) return false;
        try {
            URI uri = new URI(link);
            String scheme = uri.getScheme();
            return scheme != null
                    && (scheme.equalsIgnoreCase("http") || scheme.equalsIgnoreCase("https"))
                    && uri.getHost() != null;
        } catch (URISyntaxException e) {
            return false;
        }
    }
}
