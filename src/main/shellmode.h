#pragma once

#include <QStringList>

// Command-line modes that an installer runs at a shell and that show nobody a window: the device
// checks ("--print-test-page", "--test-device"), "--load-sample-catalogue" and "--screenshot",
// which saves a picture and quits. Over SSH there is no display; these modes then run on the offscreen platform instead of
// failing to connect to one.
namespace ShellMode {

extern const char *const PrintTestPageOption;
extern const char *const LoadSampleCatalogueOption;

// The command line as text, before the application object exists.
QStringList arguments(int argc, char **argv);
// Whether the arguments ask for one of these modes.
bool isShellOnly(const QStringList &arguments);
// Before the application object exists: chooses the offscreen platform for a shell-only mode
// when there is no display (neither DISPLAY nor WAYLAND_DISPLAY) and no platform was chosen
// (QT_QPA_PLATFORM, "-platform"). True when it did.
bool chooseOffscreenPlatform(const QStringList &arguments);

} // namespace ShellMode
