package com.solitaire.klondike;

/**
 * What the host activity does for the game, free of Android classes so that it builds and is tested on a
 * desktop JVM: the splash, the back key, the rewarded video and when the game's native callbacks are made.
 * The activity supplies the screen work and the native calls.
 */
public final class HostBridge {
    /** The activity's screen work; it moves to the UI thread itself. */
    public interface Screen {
        void removeSplash();

        void offerToLeave();
    }

    /** The game's native callbacks. Any thread may make them: the game hands the work to its own thread. */
    public interface Game {
        void videoShow();

        void videoClose();

        void saveData();
    }

    private final Screen screen;
    private final Game game;
    private final RewardedVideo video;
    private volatile boolean backKeyEnabled;
    private boolean videoOnScreen; // guarded by this

    public HostBridge(Screen screen, Game game, RewardedVideo video) {
        this.screen = screen;
        this.game = game;
        this.video = video;
    }

    public void removeImgView() {
        screen.removeSplash();
    }

    /** The home screen is shown: the back key is the host's (it offers to leave the app). */
    public void enableKeyback() {
        backKeyEnabled = true;
    }

    /** A game is on the table: the host leaves the back key to the game. */
    public void disenableKeyback() {
        backKeyEnabled = false;
    }

    public boolean isBackKeyEnabled() {
        return backKeyEnabled;
    }

    /**
     * A back key the game left unused (it closes its own dialogs first): on the home screen the host offers
     * to leave the app, during a game it does nothing. True when the host offered to leave.
     */
    public boolean onBackKey() {
        if (!backKeyEnabled) return false;
        screen.offerToLeave();
        return true;
    }

    /** Shows one rewarded video; a request while one is on screen is ignored. */
    public void showUnity() {
        synchronized (this) {
            if (videoOnScreen) return;
            videoOnScreen = true;
        }
        video.show(new RewardedVideo.Listener() {
            private boolean started;
            private boolean closed;

            @Override
            public void onStarted() {
                synchronized (this) {
                    if (started || closed) return;
                    started = true;
                }
                game.videoShow();
                // The player may never come back from the video: the game keeps its timed rewards first.
                game.saveData();
            }

            @Override
            public void onClosed(boolean rewarded) {
                synchronized (this) {
                    if (closed) return; // a network that reports twice still pays once
                    closed = true;
                }
                synchronized (HostBridge.this) {
                    videoOnScreen = false;
                }
                if (rewarded) game.videoClose();
            }
        });
    }

    /** The activity leaves the screen and may be killed there: the game saves its timed rewards now. */
    public void onPause() {
        game.saveData();
    }
}
