package com.solitaire.klondike;

import android.app.Activity;
import android.app.Dialog;
import android.graphics.Color;
import android.os.Handler;
import android.os.Looper;
import android.view.Gravity;
import android.view.ViewGroup;
import android.view.Window;
import android.widget.Button;
import android.widget.LinearLayout;
import android.widget.TextView;

/**
 * A visibly simulated rewarded video, as the desktop build shows: five seconds of countdown over the game,
 * then "reward earned"; closed before its end it earns nothing. A real ad network's RewardedVideo
 * takes its place in AppActivity.
 */
final class SimulatedRewardedVideo implements RewardedVideo {
    private static final int SECONDS = 5;
    private static final long END_HOLD_MS = 1000;

    private final Activity activity;

    SimulatedRewardedVideo(Activity activity) {
        this.activity = activity;
    }

    @Override
    public void show(Listener listener) {
        activity.runOnUiThread(() -> new Showing(listener).start());
    }

    private final class Showing {
        private final Listener listener;
        private final Handler handler = new Handler(Looper.getMainLooper());
        private final Dialog dialog = new Dialog(activity, android.R.style.Theme_Black_NoTitleBar_Fullscreen);
        private final TextView countdown = new TextView(activity);
        private int left = SECONDS;
        private boolean earned;
        private boolean done;

        Showing(Listener listener) {
            this.listener = listener;
        }

        void start() {
            TextView title = new TextView(activity);
            title.setText(R.string.video_title);
            title.setTextColor(Color.WHITE);
            title.setTextSize(28);
            countdown.setTextColor(Color.rgb(0xff, 0xe2, 0x8c));
            countdown.setTextSize(48);
            Button close = new Button(activity);
            close.setText(R.string.video_close);
            close.setOnClickListener(v -> finish(earned));

            LinearLayout column = new LinearLayout(activity);
            column.setOrientation(LinearLayout.VERTICAL);
            column.setGravity(Gravity.CENTER);
            column.setBackgroundColor(Color.rgb(0x10, 0x18, 0x30));
            column.addView(title);
            column.addView(countdown);
            column.addView(close);
            dialog.requestWindowFeature(Window.FEATURE_NO_TITLE);
            dialog.setContentView(column, new ViewGroup.LayoutParams(
                    ViewGroup.LayoutParams.MATCH_PARENT, ViewGroup.LayoutParams.MATCH_PARENT));
            dialog.setCancelable(true);
            dialog.setOnCancelListener(d -> finish(earned)); // the back key closes it
            dialog.show();
            listener.onStarted();
            tick();
        }

        private void tick() {
            if (done) return;
            if (left > 0) {
                countdown.setText(activity.getString(R.string.video_left, left));
                left--;
                handler.postDelayed(this::tick, 1000);
                return;
            }
            earned = true;
            countdown.setText(R.string.video_earned);
            handler.postDelayed(() -> finish(true), END_HOLD_MS);
        }

        private void finish(boolean rewarded) {
            if (done) return;
            done = true;
            handler.removeCallbacksAndMessages(null);
            if (dialog.isShowing()) dialog.dismiss();
            listener.onClosed(rewarded);
        }
    }
}
