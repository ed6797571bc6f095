/*
 * Declares the functions that the command table points to, so that the table and the handlers can
 * live in separate sources. They share the signature of Command::run and report a failed command
 * by throwing CommandFailure rather than by a result. The namespace of their own lets short names
 * such as exit, clock and log stand beside the C library's and the platform's.
 */
#pragma once

#include "platform/harness/Commands.h"

// The handlers of the harness's command table, one a command; each gets the arguments
// after the command's name, already counted.
namespace platform::handlers {

void wait(Harness& h, const CommandArgs& a);
void frames(Harness& h, const CommandArgs& a);
void clock(Harness& h, const CommandArgs& a);
void tap(Harness& h, const CommandArgs& a);
// The finger is optional, so the argument list may hold three or four entries.
void touch(Harness& h, const CommandArgs& a);
void drag(Harness& h, const CommandArgs& a);
void key(Harness& h, const CommandArgs& a);
void wheel(Harness& h, const CommandArgs& a);
void press(Harness& h, const CommandArgs& a);
void call(Harness& h, const CommandArgs& a);
void callback(Harness& h, const CommandArgs& a);
void pause(Harness& h, const CommandArgs& a);
void resume(Harness& h, const CommandArgs& a);
void load(Harness& h, const CommandArgs& a);
void exit(Harness& h, const CommandArgs& a);
void screenshot(Harness& h, const CommandArgs& a);
void dump(Harness& h, const CommandArgs& a);
void log(Harness& h, const CommandArgs& a);
void set(Harness& h, const CommandArgs& a);
void setint(Harness& h, const CommandArgs& a);
void clipboard(Harness& h, const CommandArgs& a);
void drop(Harness& h, const CommandArgs& a);

// An expectation that holds simply returns; the arguments are the node, key or text first and then
// the wanted value, if there is one.
void expectActive(Harness& h, const CommandArgs& a);
void expectVisible(Harness& h, const CommandArgs& a);
void expectSprite(Harness& h, const CommandArgs& a);
void expectColor(Harness& h, const CommandArgs& a);
void expectText(Harness& h, const CommandArgs& a);
void expectRect(Harness& h, const CommandArgs& a);
void expectSound(Harness& h, const CommandArgs& a);
void expectStore(Harness& h, const CommandArgs& a);
void expectNoStore(Harness& h, const CommandArgs& a);
void expectLog(Harness& h, const CommandArgs& a);
void expectNoLog(Harness& h, const CommandArgs& a);
void expectFile(Harness& h, const CommandArgs& a);
void expectNoFile(Harness& h, const CommandArgs& a);
void expectPopup(Harness& h, const CommandArgs& a);
void expectClipboard(Harness& h, const CommandArgs& a);

}  // namespace platform::handlers
