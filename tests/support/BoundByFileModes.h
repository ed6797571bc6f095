#pragma once

namespace testing_support {

// Makes this process (and what it runs) obey file modes, so that a read-only folder is
// read-only to it: root writes anywhere otherwise. Root keeps its user and gives up only the
// capabilities that override modes, so it can still reach a build inside a folder only it may
// enter (a temporary folder made with mode 700); where that cannot be done it becomes nobody.
// Returns false if neither worked. Call it in a forked child.
bool obeyFileModes();

}  // namespace testing_support
