// A bare window to hold the app's idle cost against: SDL with the same audio
// device (48 kHz stereo, 256-frame buffer, silence), 60 frames a second
// paced by sleeping, and each frame `--screens N` screens' worth of pixels
// filled in 100 blended quads from one texture. With --screens 0 it only
// clears and presents. Runs until killed or --seconds S have passed.
#include <SDL.h>

#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <string>
#include <vector>

namespace {

void silence(void*, Uint8* stream, int bytes) { std::memset(stream, 0, static_cast<std::size_t>(bytes)); }

}  // namespace

int main(int argc, char** argv) {
  double screens = 3, seconds = 1e9;
  int w = 800, h = 480;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--screens") screens = std::atof(argv[i + 1]);
    else if (a == "--seconds") seconds = std::atof(argv[i + 1]);
    else if (a == "--size") std::sscanf(argv[i + 1], "%dx%d", &w, &h);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
  SDL_AudioSpec want{}, have{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 256;
  want.callback = silence;
  SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (audio) SDL_PauseAudioDevice(audio, 0);
  SDL_Window* window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  // A 256 x 256 texture of soft colour, half transparent.
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 256, 256);
  std::vector<Uint32> pixels(256 * 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) pixels[static_cast<std::size_t>(y * 256 + x)] = 0x80000000u | (y << 8) | x;
  SDL_UpdateTexture(texture, nullptr, pixels.data(), 256 * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // 100 quads, together `screens` times the window's area.
  const double side = std::sqrt(screens * w * h / 100.0);
  const Uint64 start = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  for (std::int64_t frame = 1;; ++frame) {
    SDL_Event e;
    bool quit = false;
    while (SDL_PollEvent(&e)) quit |= e.type == SDL_QUIT;
    if (quit) break;
    SDL_SetRenderDrawColor(renderer, 20, 30, 40, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < 100 && side >= 1; ++i) {
      SDL_Rect r{static_cast<int>((i * 37 + frame) % std::max(1, w - static_cast<int>(side))),
                 static_cast<int>((i * 53) % std::max(1, h - static_cast<int>(side))), static_cast<int>(side),
                 static_cast<int>(side)};
      SDL_RenderCopy(renderer, texture, nullptr, &r);
    }
    SDL_RenderPresent(renderer);
    const double now = static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
    if (now >= seconds) break;
    const double next = static_cast<double>(frame) / 60.0;
    if (next > now) SDL_Delay(static_cast<Uint32>((next - now) * 1000));
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  if (audio) SDL_CloseAudioDevice(audio);
  SDL_Quit();
  return 0;
}
