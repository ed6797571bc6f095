#pragma once

namespace platform {

// The page fetches the sprites while the game runs instead of before it starts (the site's
// "sprites/" folder): the ones a screen is waiting for at once, the rest in the background
// once the first GameScene frame is whole. Each lands in the content's sprites folder,
// where the sprite library reads it. Call before the first scene is loaded.
void fetchSpritesLate();

// Once the screen shows everything it asked for: the rest of the sprites, in the background.
void fetchRemainingSprites();

}  // namespace platform
