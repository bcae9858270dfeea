// Reply mapping: a list reply from its bytes to the records a screen keeps (the service client
// reading the reply and the list's mapper making the records of its list), against simdjson's
// parse of the same bytes, timed by turns with it (ByTurns.h) and apart; nlohmann::json::parse
// of the bytes (the floor before simdjson read the replies) is timed beside it.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "bench/ByTurns.h"
#include "bench/Figures.h"
#include "bench/Replies.h"
#include "core/ServiceReply.h"
#include "core/ZqvNetAPIClient.h"
#include "flight/search/NewFlightModel.h"
#include "core/HotelModel.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/net/HttpClient.h"

namespace {

pf::HttpResponse replyOf(std::string body) {
    pf::HttpResponse response;
    response.status = 200;
    response.body = std::move(body);
    return response;
}

// As the list does it: the client reads the reply and hands its list to the list's mapper, which
// makes the records element by element, each taking its element's values over. `copied`: the way
// before, the reply decoded whole and kept, the records copying their values out of it. False when
// a record was not mapped.
bool mapHotelsOnce(const pf::HttpResponse& response, bool copied) {
    using Hotels = std::vector<std::shared_ptr<HotelModel>>;
    if (copied) {
        ServiceReply reply = ServiceReply::fromReply(std::move(*response.json()));
        Hotels hotels;
        for (const auto& element : reply.data.arr()) {
            auto hotel = HotelModel::fromListElement(element);
            if (hotel && hotel->hasPositivePrice()) hotels.push_back(std::move(hotel));
        }
        benchmark::DoNotOptimize(hotels);
        return hotels.size() == 1000;
    }
    const auto mapper = ZqvNetAPIClient::mapping<Hotels>([](ReplyData& data) {
        Hotels hotels;
        hotels.reserve(data.listSize());
        data.forEachElement([&hotels](pf::Value&& element) {
            auto hotel = HotelModel::fromListElement(std::move(element));
            if (hotel && hotel->hasPositivePrice()) hotels.push_back(std::move(hotel));
        });
        return hotels;
    });
    const ServiceReply reply = ZqvNetAPIClient::decodeReply(response, mapper);
    const Hotels* hotels = reply.mappedAs<Hotels>();
    return hotels && hotels->size() == 1000;
}

bool mapFlightsOnce(const pf::HttpResponse& response, bool copied) {
    using Flights = std::vector<std::shared_ptr<NewFlightModel>>;
    if (copied) {
        ServiceReply reply = ServiceReply::fromReply(std::move(*response.json()));
        Flights flights = reply.records<NewFlightModel>();
        benchmark::DoNotOptimize(flights);
        return flights.size() == 500 && flights.back()->cabins.size() == 4;
    }
    const ServiceReply reply = ZqvNetAPIClient::decodeReply(
        response, ZqvNetAPIClient::mapping<Flights>([](ReplyData& data) { return NewFlightModel::listFromReply(data); }));
    const Flights* flights = reply.mappedAs<Flights>();
    return flights && flights->size() == 500 && flights->back()->cabins.size() == 4;
}

// The floor: simdjson's parse of the bytes as the client holds them (it copies them into its
// padded buffer), with a parser kept from one parse to the next, as the client keeps one.
class Floor {
public:
    explicit Floor(std::string bytes) : bytes_(std::move(bytes)) {}
    bool parseOnce() {
        simdjson::dom::element root;
        const bool parsed = parser_.parse(bytes_.data(), bytes_.size()).get(root) == simdjson::SUCCESS;
        benchmark::DoNotOptimize(root);
        return parsed;
    }

private:
    const std::string bytes_;
    simdjson::dom::parser parser_;
};

void parseWithNlohmann(const std::string& bytes) {
    auto json = nlohmann::json::parse(bytes);
    benchmark::DoNotOptimize(json);
}

using MapOnce = bool (*)(const pf::HttpResponse&, bool);

void mapReply(benchmark::State& state, const std::string& bytes, MapOnce map, bool copied) {
    pf::ScreenDriver driver;
    const pf::HttpResponse response = replyOf(bytes);
    for (auto _ : state) {
        if (!map(response, copied)) {
            state.SkipWithError("not every record was mapped");
            break;
        }
    }
}

// The mapping and its floor by turns, a block of each per iteration (ByTurns.h).
void mapReplyByTurns(benchmark::State& state, const std::string& bytes, MapOnce map) {
    pf::ScreenDriver driver;
    const pf::HttpResponse response = replyOf(bytes);
    Floor floor(bytes);
    bench::timeByTurns(
        state, 2,
        [&](int which, bench::Timing&) { return which == 0 ? floor.parseOnce() : map(response, false); },
        {"floor_ms", "subject_ms"});
}

// The first steps alone, to show where the cost lies: the body decoded, then the service reply
// made (as the client makes it for a request without a mapper).
void decodeSteps(benchmark::State& state, const std::string& bytes, bool reply) {
    pf::ScreenDriver driver;
    const pf::HttpResponse response = replyOf(bytes);
    for (auto _ : state) {
        if (reply) {
            ServiceReply decoded = ZqvNetAPIClient::decodeReply(response);
            benchmark::DoNotOptimize(decoded);
        } else {
            auto body = response.json();
            benchmark::DoNotOptimize(body);
        }
    }
}

void parseBytes(benchmark::State& state, const std::string& bytes) {
    Floor floor(bytes);
    for (auto _ : state) floor.parseOnce();
}

void parseBytesWithNlohmann(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) parseWithNlohmann(bytes);
}

const bool kMappingRegistered = [] {
    const std::string hotels = bench::hotelListReply(1000), flights = bench::flightListReply(500);
    benchmark::RegisterBenchmark("mapping/hotels-1000-by-turns",
                                 [=](benchmark::State& s) { mapReplyByTurns(s, hotels, mapHotelsOnce); })->Repetitions(9);
    benchmark::RegisterBenchmark("mapping/flights-500-by-turns",
                                 [=](benchmark::State& s) { mapReplyByTurns(s, flights, mapFlightsOnce); })->Repetitions(9);
    benchmark::RegisterBenchmark("mapping/hotels-1000", [=](benchmark::State& s) { mapReply(s, hotels, mapHotelsOnce, false); });
    benchmark::RegisterBenchmark("mapping/hotels-1000-floor",
                                 [](benchmark::State& s) { parseBytes(s, bench::hotelListReply(1000)); });
    benchmark::RegisterBenchmark("mapping/flights-500", [=](benchmark::State& s) { mapReply(s, flights, mapFlightsOnce, false); });
    benchmark::RegisterBenchmark("mapping/flights-500-floor",
                                 [](benchmark::State& s) { parseBytes(s, bench::flightListReply(500)); });
    benchmark::RegisterBenchmark("mapping/hotels-1000-nlohmann",
                                 [](benchmark::State& s) { parseBytesWithNlohmann(s, bench::hotelListReply(1000)); });
    benchmark::RegisterBenchmark("mapping/flights-500-nlohmann",
                                 [](benchmark::State& s) { parseBytesWithNlohmann(s, bench::flightListReply(500)); });
    benchmark::RegisterBenchmark("mapping/hotels-1000-decoded",
                                 [](benchmark::State& s) { decodeSteps(s, bench::hotelListReply(1000), false); });
    benchmark::RegisterBenchmark("mapping/hotels-1000-reply",
                                 [](benchmark::State& s) { decodeSteps(s, bench::hotelListReply(1000), true); });
    benchmark::RegisterBenchmark("mapping/hotels-1000-copied", [=](benchmark::State& s) { mapReply(s, hotels, mapHotelsOnce, true); });
    benchmark::RegisterBenchmark("mapping/flights-500-decoded",
                                 [](benchmark::State& s) { decodeSteps(s, bench::flightListReply(500), false); });
    benchmark::RegisterBenchmark("mapping/flights-500-reply",
                                 [](benchmark::State& s) { decodeSteps(s, bench::flightListReply(500), true); });
    benchmark::RegisterBenchmark("mapping/flights-500-copied", [=](benchmark::State& s) { mapReply(s, flights, mapFlightsOnce, true); });
    // The figures are the ratios timed by turns; each case against its floor timed apart is
    // printed as well (the mapping itself as `-unpaired`), and the mapping and simdjson's parse
    // against nlohmann's parse (`-vs-nlohmann`, `-floor-vs-nlohmann`).
    bench::counterFigure("mapping-hotels-1000", "mapping/hotels-1000-by-turns", "ratio", "x");
    bench::counterFigure("mapping-flights-500", "mapping/flights-500-by-turns", "ratio", "x");
    const auto figure = [](const std::string& name, const char* floor) {
        const std::string shown = name == "hotels-1000" || name == "flights-500" ? name + "-unpaired" : name;
        bench::ratioFigure("mapping-" + shown, "mapping/" + name, floor, bench::TimeKind::Cpu);
    };
    for (const char* name : {"hotels-1000", "hotels-1000-decoded", "hotels-1000-reply", "hotels-1000-copied"}) {
        figure(name, "mapping/hotels-1000-floor");
    }
    for (const char* name : {"flights-500", "flights-500-decoded", "flights-500-reply", "flights-500-copied"}) {
        figure(name, "mapping/flights-500-floor");
    }
    for (const std::string name : {"hotels-1000", "flights-500"}) {
        bench::ratioFigure("mapping-" + name + "-vs-nlohmann", "mapping/" + name, "mapping/" + name + "-nlohmann",
                           bench::TimeKind::Cpu);
        bench::ratioFigure("mapping-" + name + "-floor-vs-nlohmann", "mapping/" + name + "-floor",
                           "mapping/" + name + "-nlohmann", bench::TimeKind::Cpu);
    }
    return true;
}();

}  // namespace
