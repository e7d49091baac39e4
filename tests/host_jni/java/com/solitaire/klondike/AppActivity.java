package com.solitaire.klondike;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;

/**
 * Stands in for the host activity on a desktop JVM: the same class, static methods and native methods,
 * with the real HostBridge behind them over a screen that records what it is asked and a video network
 * that reports from a thread of its own, as a real one does.
 */
public final class AppActivity {
    private static final List<String> calls = new ArrayList<>();
    private static String failNext = "";
    private static boolean rewardNext = true;
    private static Thread network;
    private static volatile CountDownLatch holdClose = new CountDownLatch(0);

    private static final HostBridge bridge = new HostBridge(
            new HostBridge.Screen() {
                @Override
                public void removeSplash() {
                    record("removeSplash");
                }

                @Override
                public void offerToLeave() {
                    record("offerToLeave");
                }
            },
            new HostBridge.Game() {
                @Override
                public void videoShow() {
                    VideoShow();
                }

                @Override
                public void videoClose() {
                    VideoClose();
                }

                @Override
                public void saveData() {
                    AppActivity.saveData();
                }
            },
            listener -> {
                record("video shown");
                CountDownLatch hold = holdClose;
                network = new Thread(() -> {
                    listener.onStarted();
                    try {
                        hold.await();
                    } catch (InterruptedException e) {
                        Thread.currentThread().interrupt();
                    }
                    listener.onClosed(rewardNext);
                    listener.onClosed(rewardNext); // a network that reports the close twice
                }, "video network");
                network.start();
            });

    private AppActivity() {}

    public static void removeImgView() {
        record("removeImgView");
        bridge.removeImgView();
    }

    public static void enableKeyback() {
        record("enableKeyback");
        bridge.enableKeyback();
    }

    public static void disenableKeyback() {
        record("disenableKeyback");
        bridge.disenableKeyback();
    }

    public static void showUnity() {
        record("showUnity");
        bridge.showUnity();
    }

    public static void onBackKey() {
        record("onBackKey");
        bridge.onBackKey();
    }

    public static native void VideoShow();

    public static native void VideoClose();

    public static native void saveData();

    public static native boolean backKey();

    // What the test reads and sets.

    static synchronized void record(String call) {
        calls.add(call);
        if (call.equals(failNext)) {
            failNext = "";
            throw new IllegalStateException("the host failed in " + call);
        }
    }

    static synchronized String[] takeCalls() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    static synchronized void failNext(String call) {
        failNext = call;
    }

    static void rewardNext(boolean rewarded) {
        rewardNext = rewarded;
    }

    /** The next video stays on screen until releaseVideo. */
    static void holdVideo() {
        holdClose = new CountDownLatch(1);
    }

    static void releaseVideo() {
        holdClose.countDown();
    }

    static boolean backKeyEnabled() {
        return bridge.isBackKeyEnabled();
    }

    static void awaitVideo() throws InterruptedException {
        if (network != null) network.join();
        network = null;
    }
}
