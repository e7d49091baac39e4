// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android;

public final class R {
    public static final class style {
        public static final int Theme_Black_NoTitleBar_Fullscreen = 0x01030008;
    }
}
