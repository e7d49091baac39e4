package com.solitaire.klondike;

/**
 * A rewarded-video network as the host sees it. The game ships with a simulated one; a real ad network
 * takes its place by implementing this interface.
 */
public interface RewardedVideo {
    /** What a network reports about one video; it may report from any thread. */
    interface Listener {
        /** The video is on screen. */
        void onStarted();

        /** The video is gone; {@code rewarded} when it was watched far enough to earn its reward. */
        void onClosed(boolean rewarded);
    }

    /** Shows one video and reports it to the listener. */
    void show(Listener listener);
}
