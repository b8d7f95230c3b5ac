// Qt asks for the user's runtime folder while the application object is
// made, and where XDG_RUNTIME_DIR names no usable one it creates one in the
// temp folder, left behind. The program names an existing private one (the
// session's, or one Qt made before) or, where there is none, makes a private
// one of its own for that moment and removes it again.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform.h"

namespace toolkit {

namespace {

std::string madeFolder;
std::string formerValue;
bool formerSet = false;

// What Qt asks of a runtime folder: a folder (not a link) of the user's own
// that no one else may enter.
bool usable(const std::string& path)
{
    struct stat status {};
    return !path.empty() && lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() && (status.st_mode & 07777) == 0700;
}

std::string tempFolder()
{
    const char* named = std::getenv("TMPDIR");
    std::string folder = named && *named ? named : "/tmp";
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

void provideRuntimeFolder()
{
    const char* current = std::getenv("XDG_RUNTIME_DIR");
    formerSet = current != nullptr;
    formerValue = current ? current : "";
    if (usable(formerValue)) return;
    const passwd* user = getpwuid(geteuid());
    for (const std::string& candidate :
         {"/run/user/" + std::to_string(geteuid()), tempFolder() + "/runtime-" + (user ? user->pw_name : "")}) {
        if (usable(candidate)) {
            setenv("XDG_RUNTIME_DIR", candidate.c_str(), 1);
            return;
        }
    }
    std::string pattern = tempFolder() + "/opravitelnost-runtime-XXXXXX";
    if (mkdtemp(pattern.data())) {
        madeFolder = pattern;
        setenv("XDG_RUNTIME_DIR", madeFolder.c_str(), 1);
    }
}

void releaseRuntimeFolder()
{
    if (formerSet) setenv("XDG_RUNTIME_DIR", formerValue.c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
    if (!madeFolder.empty()) rmdir(madeFolder.c_str());
    madeFolder.clear();
}

}  // namespace toolkit
