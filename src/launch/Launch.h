#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LaunchConfig.h"
#include "core/ZrSceneSingleton.h"
#include "platform/Routine.h"

namespace Tandem {

class StringCfgKey;

// The one scene component that drives the application: prepares the process when first
// resolved, loads the tables and creates the managers at start, runs their per-frame updates in
// a fixed order, and saves on focus loss and quit. The concrete launcher (the game's GameLaunch)
// customises start-up and the frame through the virtual hooks.
//
// There is one launcher per game, so the base is not a template: Launch::Instance() resolves to
// the concrete launcher component in the scene (found by its base type).
class Launch : public ZrSceneSingleton<Launch>, public LaunchConfig {
public:
    Launch();
    ~Launch() override;

    // The feature flags and the project folder are the LaunchConfig base (scene configuration).
    bool inited = false;                         // start-up completed; gates the per-frame logic
    std::unique_ptr<StringCfgKey> mGameVersion;  // "Game_Version", the recorded app version
    bool mIsUpdateDataMgr = true;                // per-frame update of the data manager
    bool mIsUpdateOtherMgr = true;               // scheduler tick and the meta managers' updates
    bool mIsUpdateCameraMgr = true;              // per-frame update of the camera manager
    bool mIsUpdateGameLogic = true;              // the game hook OnLogicUpdate
    bool mIsUpdateFactoryDataMgr = true;         // toggled by the debug menu; read by nothing
    bool mIsUpdateFactoryViewMgr = true;         // toggled by the debug menu; read by nothing

    // Turns on the feature flag named `name` ("upgrade", "tip", "mission", "achievement",
    // "shop", "spin", "rate", "offline", "fly", "moread", "flashtxt"; "all" turns on every
    // one). Returns false for an unknown name. Meant for start-up, before InitLogic runs.
    bool EnableFeature(std::string_view name);
    // The names EnableFeature accepts, in flag order ("all" not included).
    static const std::vector<std::string_view>& FeatureNames();
    // Feature names the launcher turns on right after OnPreInit, on top of the game's own
    // choice (the command line's --features).
    std::vector<std::string> mExtraFeatures;

    // A recovery screen before start-up goes on (the app asks for it: the save could not be
    // read and was set aside, or --recover in a window). Start-up waits for the player's answer,
    // before anything reads the save.
    struct RecoveryStart {
        bool mUnreadable = false;  // the save could not be read; else the player asked
        std::string mSetAside;     // where the unreadable save was kept
    };
    std::optional<RecoveryStart> mRecovery;
    // A toast once start-up is done (the app's note after the save was replaced during play).
    std::string mStartNote;

    // Broadcasts one save request (LGEventGameSave).
    void SaveData();

    // The application's version string (the build's version unless a test replaces it).
    static std::string AppVersion();
    static void SetAppVersionForTests(std::string version);

    // Engine callbacks.
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

protected:
    void InitSingleton() override;

    virtual void OnVersionInit(const std::string& ver);
    virtual void OnVersionUpgrade(const std::string& oldVer, const std::string& newVer);
    virtual void OnPreInit();
    virtual void OnProcessRefDatas(std::vector<Platform::Routine>& co_list);
    virtual void OnInitLogic();
    virtual void OnLogicUpdate();
    // The camera manager belongs to the game layer, so the launcher reaches it through these
    // two hooks at its fixed places in start-up and in the frame.
    virtual void OnInitCamera();
    virtual void OnUpdateCamera();

    Platform::Routine InitRefDatas();
    Platform::Routine InitClient();
    Platform::Routine AskRecovery();
    void InitLogic();
    void InitBaseCommands();

private:
    void CheckVersion();
    void SetAllUpdateFlags(bool on);
};

}  // namespace Tandem
