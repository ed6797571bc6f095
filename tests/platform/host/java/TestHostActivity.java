import java.util.ArrayList;
import java.util.List;

// Stands in for the phone's host activity in the native tests: records every call it gets,
// answers the content service's questions, sends callbacks from a thread of its own and can
// throw from a method.
public class TestHostActivity {
    private final List<String[]> calls = new ArrayList<>();
    private int appStartQuestions = 0;

    // Bound by the game (RegisterNatives): queues a callback for the game's next frame.
    public static native void nativeHostCallback(String node, String operation, String argument);

    private synchronized void record(String method, String... args) {
        String[] call = new String[args.length + 1];
        call[0] = method;
        System.arraycopy(args, 0, call, 1, args.length);
        calls.add(call);
    }

    // Call number i as {method, arguments...}.
    public synchronized String[] call(int i) { return calls.get(i); }
    public synchronized int callCount() { return calls.size(); }

    public void ping() { record("ping"); }
    public void echo(String text) { record("echo", text); }
    public void pair(String first, String second) { record("pair", first, second); }
    public void refuse(String text) { throw new IllegalStateException("refused " + text); }

    // The content service: "app_start" is not ready at the first question, then ready.
    public void showBanner(String placement) { record("showBanner", placement); }
    public void startAction(String action) { record("startAction", action); }
    public void isActionLoaded(String action) {
        record("isActionLoaded", action);
        boolean first = action.equals("app_start") && appStartQuestions++ == 0;
        sendFromThread("TarvaneCMS", "isActionLoadedResult", new String[] {(first ? "NotReady#" : "Ready#") + action});
    }

    // Sends one callback per argument, in order, from a new thread, and waits for it.
    public static void sendFromThread(String node, String operation, String[] arguments) {
        Thread sender = new Thread(() -> {
            for (String argument : arguments) nativeHostCallback(node, operation, argument);
        });
        sender.start();
        try {
            sender.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }
}
