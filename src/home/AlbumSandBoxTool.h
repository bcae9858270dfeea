#pragma once
// AlbumSandBoxTool: the shared storage tool of the home background album.
//
// Its only lasting state is the folder Documents/Zqv_AlbumBg (pathOfAlbum), made when the
// shared instance is created and then marked excluded from backup (also when it existed
// already; not when it could not be made). The logout clean-ups empty Caches/Album with
// deleteBackgroundPhotoToDirectories. The background pictures themselves are cached in
// Caches/small and Caches/big through ResponseCache's image helpers (see RYPhotoModel).
#include <memory>
#include <string>

class AlbumSandBoxTool {
public:
    static constexpr const char* kAlbumFolder = "Zqv_AlbumBg";
    static constexpr const char* kCachesAlbumFolder = "Album";

    // Created once per home (the reset and a change of home make a new one).
    static std::shared_ptr<AlbumSandBoxTool> shareInstance();

    std::string pathOfAlbum() const { return albumPath_; }
    // Removes the files of Caches/Album, then the folder when that left it empty (a link at its
    // name goes as a link, and what it leads to is kept); nothing when missing. Nothing goes from
    // a folder reached through a link, or one holding another user's file.
    void deleteBackgroundPhotoToDirectories();
    // Installs deleteBackgroundPhotoToDirectories as the logout's background-photo remover.
    static void installLogoutHook();

    AlbumSandBoxTool();

private:
    static bool createFolder(const std::string& path);
    std::string albumPath_;
};
