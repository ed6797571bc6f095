#pragma once

// The engine's public classes, declared only: a game header that holds pointers or references
// to them includes this instead of writing its own declarations; its source includes the full
// header named on each line.
namespace platform {
class Node;             // scene/Node.h: a named node of the tree, with components and children
class Component;        // scene/Component.h: the base of everything placed on a node
class SceneTree;        // scene/SceneTree.h: the loaded scene, its roots and lookups
class SceneLoad;        // scene/SceneLoader.h: a scene being built in the background
struct RectTransform;   // scene/RectTransform.h: a node's layout rectangle
class Animator;         // anim/Animator.h: boolean parameters, triggers, animation events
class Button;           // ui/Button.h: a tappable control bound to operations
class CanvasGroup;      // ui/CanvasGroup.h: opacity and tap catching of a subtree
class EventDispatcher;  // ui/EventDispatcher.h: routes taps to buttons and drags to strips
class Image;            // ui/Image.h: a sprite with a tint
class ScrollStrip;      // ui/ScrollStrip.h: a strip dragged (and flung) by a finger
class Text;             // ui/Text.h: a text element
class ParticleSystem;   // particles/ParticleSystem.h: play, stop, playing test
class AudioSource;      // audio/AudioSource.h: one sound
class KeyValueStore;    // store/KeyValueStore.h: the persistent store of strings and integers
class DataFolder;       // io/DataFolder.h: the files of the app's persistent data folder
class FrameDrawer;      // Engine.h: draws a frame for the screen read-back
}  // namespace platform
