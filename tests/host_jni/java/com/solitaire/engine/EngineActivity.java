package com.solitaire.engine;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/**
 * Stands in for the engine's activity base class on a desktop JVM: "gotoURL" with its signature, opening
 * only what the real one opens, and keeping each link it got weakly, so that a test can tell whether
 * native code still holds references to them.
 */
public final class EngineActivity {
    private static final List<String> opened = new ArrayList<>();
    private static final List<String> threads = new ArrayList<>();
    private static final List<WeakReference<String>> received = new ArrayList<>();
    private static boolean keepLinks = true;

    private EngineActivity() {}

    public static synchronized void gotoURL(String url) {
        received.add(new WeakReference<>(url));
        String thread = Thread.currentThread().getName();
        if (!threads.contains(thread)) threads.add(thread);
        if (keepLinks && Links.isWebLink(url)) opened.add(url);
    }

    // What the test reads and sets.

    static synchronized String[] takeOpened() {
        String[] taken = opened.toArray(new String[0]);
        opened.clear();
        return taken;
    }

    static synchronized String[] callingThreads() {
        return threads.toArray(new String[0]);
    }

    static synchronized void keepLinks(boolean keep) {
        keepLinks = keep;
        received.clear();
        threads.clear();
    }

    /** How many of the links received since keepLinks are still reachable after a full collection. */
    static int linksStillHeld() {
        System.gc();
        synchronized (EngineActivity.class) {
            int held = 0;
            for (WeakReference<String> link : received) held += link.get() != null ? 1 : 0;
            return held;
        }
    }

    static boolean threadAlive(String name) {
        for (Thread t : Thread.getAllStackTraces().keySet()) {
            if (t.getName().equals(name)) return true;
        }
        return false;
    }
}
