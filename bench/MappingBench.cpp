// Reply mapping: a list reply from its bytes to the records a screen keeps (the service client's
// decoding, then the records), against nlohmann::json::parse of the same bytes.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "bench/Figures.h"
#include "bench/Replies.h"
#include "core/ServiceReply.h"
#include "flight/search/NewFlightModel.h"
#include "hotel/HotelModel.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/net/HttpClient.h"

namespace {

pf::HttpResponse replyOf(std::string body) {
    pf::HttpResponse response;
    response.status = 200;
    response.body = std::move(body);
    return response;
}

void mapHotels(benchmark::State& state) {
    pf::ScreenDriver driver;
    const pf::HttpResponse response = replyOf(bench::hotelListReply(1000));
    for (auto _ : state) {
        auto body = response.json();
        ServiceReply reply = ServiceReply::fromReply(std::move(*body));
        std::vector<std::shared_ptr<HotelModel>> hotels;
        for (const auto& element : reply.data.arr()) {
            auto hotel = HotelModel::fromListElement(element);
            if (hotel && hotel->hasPositivePrice()) hotels.push_back(std::move(hotel));
        }
        if (hotels.size() != 1000) state.SkipWithError("not every hotel was mapped");
        benchmark::DoNotOptimize(hotels);
    }
}

void mapFlights(benchmark::State& state) {
    pf::ScreenDriver driver;
    const pf::HttpResponse response = replyOf(bench::flightListReply(500));
    for (auto _ : state) {
        auto body = response.json();
        ServiceReply reply = ServiceReply::fromReply(std::move(*body));
        auto flights = reply.records<NewFlightModel>();
        if (flights.size() != 500 || flights.back()->cabins.size() != 4) state.SkipWithError("not every flight was mapped");
        benchmark::DoNotOptimize(flights);
    }
}

// The first steps alone, to show where the cost lies: the body decoded, then the service reply made.
void decodeHotels(benchmark::State& state, bool reply) {
    pf::ScreenDriver driver;
    const pf::HttpResponse response = replyOf(bench::hotelListReply(1000));
    for (auto _ : state) {
        auto body = response.json();
        if (reply) {
            ServiceReply decoded = ServiceReply::fromReply(std::move(*body));
            benchmark::DoNotOptimize(decoded);
        } else {
            benchmark::DoNotOptimize(body);
        }
    }
}

void parseBytes(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        auto json = nlohmann::json::parse(bytes);
        benchmark::DoNotOptimize(json);
    }
}

const bool kMappingRegistered = [] {
    benchmark::RegisterBenchmark("mapping/hotels-1000", mapHotels);
    benchmark::RegisterBenchmark("mapping/hotels-1000-floor",
                                 [](benchmark::State& s) { parseBytes(s, bench::hotelListReply(1000)); });
    benchmark::RegisterBenchmark("mapping/flights-500", mapFlights);
    benchmark::RegisterBenchmark("mapping/flights-500-floor",
                                 [](benchmark::State& s) { parseBytes(s, bench::flightListReply(500)); });
    benchmark::RegisterBenchmark("mapping/hotels-1000-decoded", [](benchmark::State& s) { decodeHotels(s, false); });
    benchmark::RegisterBenchmark("mapping/hotels-1000-reply", [](benchmark::State& s) { decodeHotels(s, true); });
    bench::ratioFigure("mapping-hotels-1000", "mapping/hotels-1000", "mapping/hotels-1000-floor", bench::TimeKind::Cpu);
    bench::ratioFigure("mapping-hotels-1000-decoded", "mapping/hotels-1000-decoded", "mapping/hotels-1000-floor", bench::TimeKind::Cpu);
    bench::ratioFigure("mapping-hotels-1000-reply", "mapping/hotels-1000-reply", "mapping/hotels-1000-floor", bench::TimeKind::Cpu);
    bench::ratioFigure("mapping-flights-500", "mapping/flights-500", "mapping/flights-500-floor", bench::TimeKind::Cpu);
    return true;
}();

}  // namespace
