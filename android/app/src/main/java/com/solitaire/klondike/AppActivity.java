package com.solitaire.klondike;

import android.app.AlertDialog;
import android.graphics.Color;
import android.os.Bundle;
import android.view.Gravity;
import android.view.View;
import android.view.ViewGroup;
import android.widget.FrameLayout;
import android.widget.ImageView;

import com.solitaire.engine.EngineActivity;

/**
 * The host activity: the splash until the game removes it, the back key while the home screen is shown,
 * the rewarded video, and the game's native callbacks. The game calls the static methods below by name
 * and signature from its own thread; what they decide lives in HostBridge.
 */
public class AppActivity extends EngineActivity {
    private static volatile AppActivity current;
    private static volatile HostBridge bridge;
    private View splash;

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        current = this;
        bridge = new HostBridge(new Screen(), new NativeGame(), new SimulatedRewardedVideo(this));
        showSplash();
    }

    @Override
    protected void onPause() {
        HostBridge b = bridge;
        if (b != null) b.onPause();
        super.onPause();
    }

    @Override
    protected void onDestroy() {
        if (current == this) {
            current = null;
            bridge = null;
        }
        super.onDestroy();
    }

    /**
     * SDL hands the back key to the game as a key (SDL_ANDROID_TRAP_BACK_BUTTON): the game uses it first, and
     * what it leaves comes back through onBackKey. The activity itself does nothing with it.
     */
    @Override
    public void onBackPressed() {}

    // Called by the game over JNI, on the game's thread.

    public static void removeImgView() {
        HostBridge b = bridge;
        if (b != null) b.removeImgView();
    }

    public static void enableKeyback() {
        HostBridge b = bridge;
        if (b != null) b.enableKeyback();
    }

    public static void disenableKeyback() {
        HostBridge b = bridge;
        if (b != null) b.disenableKeyback();
    }

    public static void showUnity() {
        HostBridge b = bridge;
        if (b != null) b.showUnity();
    }

    /** Called by the game's program with a back key the game left unused. */
    public static void onBackKey() {
        HostBridge b = bridge;
        if (b != null) b.onBackKey();
    }

    // The game's callbacks; they may be called on any thread.

    public static native void VideoShow();

    public static native void VideoClose();

    public static native void saveData();

    /** The game's own use of the back key; the game's program calls it on the engine's thread, never Java. */
    public static native boolean backKey();

    private static final class NativeGame implements HostBridge.Game {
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
    }

    private final class Screen implements HostBridge.Screen {
        @Override
        public void removeSplash() {
            AppActivity.this.removeSplash();
        }

        @Override
        public void offerToLeave() {
            runOnUiThread(() -> new AlertDialog.Builder(AppActivity.this)
                    .setMessage(R.string.exit_question)
                    .setPositiveButton(R.string.exit_yes, (dialog, which) -> finish())
                    .setNegativeButton(R.string.exit_no, null)
                    .show());
        }
    }

    private void showSplash() {
        FrameLayout frame = new FrameLayout(this);
        frame.setBackgroundColor(Color.rgb(0x0c, 0x3a, 0x24));
        ImageView icon = new ImageView(this);
        icon.setImageResource(R.mipmap.ic_launcher);
        int size = (int) (192 * getResources().getDisplayMetrics().density);
        frame.addView(icon, new FrameLayout.LayoutParams(size, size, Gravity.CENTER));
        frame.setClickable(true); // the game is not touched through the splash
        addContentView(frame, new ViewGroup.LayoutParams(
                ViewGroup.LayoutParams.MATCH_PARENT, ViewGroup.LayoutParams.MATCH_PARENT));
        splash = frame;
    }

    private void removeSplash() {
        runOnUiThread(() -> {
            if (splash == null) return;
            View gone = splash;
            splash = null;
            gone.animate().alpha(0f).setDuration(250).withEndAction(() -> {
                ViewGroup parent = (ViewGroup) gone.getParent();
                if (parent != null) parent.removeView(gone);
            });
        });
    }
}
