// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.app;

import android.content.Context;
import android.content.DialogInterface;

public class AlertDialog extends Dialog {
    protected AlertDialog(Context context) {
        super(context, 0);
    }

    public static class Builder {
        public Builder(Context context) {}

        public Builder setMessage(int messageId) { return this; }

        public Builder setPositiveButton(int textId, DialogInterface.OnClickListener listener) { return this; }

        public Builder setNegativeButton(int textId, DialogInterface.OnClickListener listener) { return this; }

        public AlertDialog show() { return null; }
    }
}
