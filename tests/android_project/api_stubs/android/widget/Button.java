// Compile-only stand-in for the Android API the host uses: documented names and signatures, no behaviour.
package android.widget;

import android.content.Context;

public class Button extends TextView {
    public Button(Context context) {
        super(context);
    }
}
