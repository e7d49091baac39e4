// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.os;

public class Handler {
    public Handler(Looper looper) {}

    public final boolean postDelayed(Runnable r, long delayMillis) { return false; }

    public final void removeCallbacksAndMessages(Object token) {}
}
