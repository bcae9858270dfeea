// A typed archive file as a start finds it: a record, a list of records, a cached reply and a
// list of home background pictures, each read from the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzHome.h"
#include "core/PCMAccountModel.h"
#include "core/ResponseCache.h"
#include "home/RYArchive.h"
#include "platform/foundation/Archive.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzhome::prepare();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string record = pf::Sandbox::cachesPath() + "/record.data";
    if (!pf::FileManager::writeFile(record, bytes)) std::abort();
    if (auto member = PCMAccountModel::unarchiveFromFile(record)) {
        // What was read is written back and reads the same.
        if (!member->archiveToFile(record)) std::abort();
        auto again = PCMAccountModel::unarchiveFromFile(record);
        if (!again || again->dictionaryForm(true) != member->dictionaryForm(true)) std::abort();
    }
    pf::FileManager::writeFile(record, bytes);
    (void)PCMAccountModel::unarchiveListFromFile(record);
    (void)pf::Archive::read(record, "record:PCMAccountModel", 1);

    // The reply cache and the background lists read their own files.
    const std::string cached = ResponseCache::pathInCacheDirectory("ResponseCache/" + pf::md5Hex("fuzz") + ".txt");
    pf::FileManager::writeFile(cached, bytes);
    (void)ResponseCache::loadResponseWithPath("fuzz");
    pf::FileManager::writeFile(RYArchive::archivePath(RYArchive::kNetworkList), bytes);
    (void)RYArchive::readAtArchiverWithFileName(RYArchive::kNetworkList);
    (void)RYArchive::getCurrentModalFromArchive();
    return 0;
}
