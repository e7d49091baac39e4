package com.solitaire.klondike;

import android.app.Activity;
import android.graphics.Color;
import android.os.Bundle;
import android.os.Handler;
import android.os.Looper;
import android.view.Gravity;
import android.widget.Button;
import android.widget.LinearLayout;
import android.widget.TextView;

/** The simulated rewarded video's screen: a countdown, then "reward earned"; the close button or back ends it. */
public final class VideoActivity extends Activity {
    private static final int SECONDS = 5;
    private static final long END_HOLD_MS = 1000;

    private final Handler handler = new Handler(Looper.getMainLooper());
    private RewardedVideo.Listener listener;
    private TextView countdown;
    private int left = SECONDS;
    private boolean earned;
    private boolean reported;

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        listener = SimulatedRewardedVideo.takePending();
        if (listener == null) { // recreated after the process was gone: that video is over
            finish();
            return;
        }
        TextView title = new TextView(this);
        title.setText(R.string.video_title);
        title.setTextColor(Color.WHITE);
        title.setTextSize(28);
        countdown = new TextView(this);
        countdown.setTextColor(Color.rgb(0xff, 0xe2, 0x8c));
        countdown.setTextSize(48);
        Button close = new Button(this);
        close.setText(R.string.video_close);
        close.setOnClickListener(v -> end());

        LinearLayout column = new LinearLayout(this);
        column.setOrientation(LinearLayout.VERTICAL);
        column.setGravity(Gravity.CENTER);
        column.setBackgroundColor(Color.rgb(0x10, 0x18, 0x30));
        column.addView(title);
        column.addView(countdown);
        column.addView(close);
        setContentView(column);
        listener.onStarted();
        tick();
    }

    @Override
    public void onBackPressed() {
        end();
    }

    @Override
    protected void onDestroy() {
        handler.removeCallbacksAndMessages(null);
        report(); // gone without its close button: what was earned still counts
        super.onDestroy();
    }

    private void tick() {
        if (isFinishing()) return;
        if (left > 0) {
            countdown.setText(getString(R.string.video_left, left));
            left--;
            handler.postDelayed(this::tick, 1000);
            return;
        }
        earned = true;
        countdown.setText(R.string.video_earned);
        handler.postDelayed(this::end, END_HOLD_MS);
    }

    private void end() {
        report();
        finish();
    }

    private void report() {
        if (reported || listener == null) return;
        reported = true;
        listener.onClosed(earned);
    }
}
