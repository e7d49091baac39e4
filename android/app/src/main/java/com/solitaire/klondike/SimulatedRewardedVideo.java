package com.solitaire.klondike;

import android.app.Activity;
import android.content.Intent;

/**
 * A visibly simulated rewarded video, as the desktop build shows: an activity of its own (as an ad network's
 * video is) with five seconds of countdown, then "reward earned"; closed before its end it earns nothing.
 * Because it covers the game's activity, the game goes to the background and its clock stands until the
 * player is back. A real ad network's RewardedVideo takes its place in AppActivity.
 */
final class SimulatedRewardedVideo implements RewardedVideo {
    private static Listener pending; // handed to the video activity; guarded by the class

    private final Activity activity;

    SimulatedRewardedVideo(Activity activity) {
        this.activity = activity;
    }

    @Override
    public void show(Listener listener) {
        synchronized (SimulatedRewardedVideo.class) {
            pending = listener;
        }
        activity.runOnUiThread(() -> activity.startActivity(new Intent(activity, VideoActivity.class)));
    }

    /** The listener of the video being shown, taken once by the activity that shows it. */
    static synchronized Listener takePending() {
        Listener taken = pending;
        pending = null;
        return taken;
    }
}
