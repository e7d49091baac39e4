// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.content;

public interface DialogInterface {
    interface OnCancelListener {
        void onCancel(DialogInterface dialog);
    }

    interface OnClickListener {
        void onClick(DialogInterface dialog, int which);
    }
}
