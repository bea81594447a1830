#pragma once

namespace ll {

// Where the kit believes it runs. The editor is the development mode switched on
// with --editor: nothing reaches the outside services and ads are simulated.
// A desktop build counts as "another platform" for the per-platform settings.
enum class RuntimePlatform { Editor, Android, IPhone, Desktop };

class KitPlatform {
public:
    static RuntimePlatform Current();
    static void Set(RuntimePlatform platform);
    static bool IsEditor() { return Current() == RuntimePlatform::Editor; }
    static bool IsAndroid() { return Current() == RuntimePlatform::Android; }
    static bool IsIPhone() { return Current() == RuntimePlatform::IPhone; }
};

}  // namespace ll
