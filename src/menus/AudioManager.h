#pragma once

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// The game's sounds and the mute setting. The sound nodes are found by name among the
// active nodes when the manager starts; each Play operation restarts its node's sound
// source, and does nothing before that or when the node or its source is missing. Muting
// sets the listener volume to 0 (sounds still play, silently) and is kept in the store
// under "Audio" (1 on, the default; 0 muted).
class AudioManager : public platform::Component {
 public:
  platform::Node* audioOff = nullptr;  // the sound button's "off" mark; shown while muted

  static platform::Node* click;     // "SoundClick"
  static platform::Node* shutter;   // "SoundShutter"
  static platform::Node* addMoney;  // "SoundAddMoney"
  static platform::Node* buy;       // "SoundBuy"
  static platform::Node* popout;    // "SoundPopout", this game's own node for the popup sound

  static void PlayClick();     // buttons and the purchase dialog
  static void PlayShutter();   // the photo capture
  static void PlayBuy();       // a purchase
  static void PlayPopout();    // a popup opening (bound in the scene)
  static void PlayAddMoney();  // a reward
  void PlayThumbnail();        // a save-slot thumbnail: the click sound
  void toggleAudio();          // the sound button: mutes or unmutes and stores it

  // Scene bindings call members; this one forwards to a static Play operation.
  template <void (*Play)()>
  void playBound() {
    Play();
  }

  void start() override;      // finds the sound nodes, applies the stored setting
  void onDestroy() override;  // forgets the nodes of this scene

 private:
  void apply(bool soundOn);  // the listener volume and the "off" mark
};
