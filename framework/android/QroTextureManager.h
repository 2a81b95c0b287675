#pragma once
// The makers' native texture loader facade. On Android it has no native side: its loader finds, loads and
// releases nothing, and the load-time hook registers nothing with TextureManager. The two static entry
// points are where a native loader would report finished loads; they reach the callbacks given to Init.
#include "framework/android/ITextureLoader.h"

namespace framework {

class QroTextureManager {
  public:
    class QroTextureLoader final : public ITextureLoader {
      public:
        /// Keeps the callbacks for OnTextureLoad and OnTextureFail.
        void Init(TextureCallback callbackLoad, TextureCallback callbackFail) override;
        /// (false, 0, 0).
        TextureInfo GetInfo(const std::string& imagePath) override;
        /// 0: no native texture.
        NativeTexturePtr LoadTexture(const std::string& imagePath, bool doMipMaps) override;
        NativeTexturePtr LoadTextureAsync(const std::string& imagePath, bool doMipMaps) override;
        void ReleaseTexture(NativeTexturePtr texturePointer) override;
        /// Forgets the callbacks.
        void Deinit() override;

        /// Pass both values to the kept load or fail callback, when there is one. Any thread.
        static void OnTextureLoad(NativeTexturePtr textureID, NativeTexturePtr newTexturePointer);
        static void OnTextureFail(NativeTexturePtr textureID, NativeTexturePtr newTexturePointer);

      private:
        static void ResetStatics();
    };

    /// The load-time hook: nothing to register on Android.
    static void RuntimeInitialize() {}
};

}  // namespace framework
