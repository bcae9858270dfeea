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

// As the list does it: the reply is kept (its handler reads it), the records copy their values
// out of it. `consumed`: the reply is given up, the records take their values over.
void mapHotels(benchmark::State& state, bool consumed) {
    pf::ScreenDriver driver;
    const pf::HttpResponse response = replyOf(bench::hotelListReply(1000));
    for (auto _ : state) {
        auto body = response.json();
        ServiceReply reply = ServiceReply::fromReply(std::move(*body));
        std::vector<std::shared_ptr<HotelModel>> hotels;
        const auto keep = [&](std::shared_ptr<HotelModel> hotel) {
            if (hotel && hotel->hasPositivePrice()) hotels.push_back(std::move(hotel));
        };
        if (consumed) {
            reply.body = SharedValue();
            pf::Value* data = reply.data.exclusive();
            if (data && data->isArray()) {
                for (auto& element : data->arr()) keep(HotelModel::fromListElement(std::move(element)));
            }
        } else {
            for (const auto& element : reply.data.arr()) keep(HotelModel::fromListElement(element));
        }
        if (hotels.size() != 1000) state.SkipWithError("not every hotel was mapped");
        benchmark::DoNotOptimize(hotels);
    }
}

void mapFlights(benchmark::State& state, bool consumed) {
    pf::ScreenDriver driver;
    const pf::HttpResponse response = replyOf(bench::flightListReply(500));
    for (auto _ : state) {
        auto body = response.json();
        ServiceReply reply = ServiceReply::fromReply(std::move(*body));
        auto flights = consumed ? std::move(reply).records<NewFlightModel>() : reply.records<NewFlightModel>();
        if (flights.size() != 500 || flights.back()->cabins.size() != 4) state.SkipWithError("not every flight was mapped");
        benchmark::DoNotOptimize(flights);
    }
}

// The first steps alone, to show where the cost lies: the body decoded, then the service reply made.
void decodeReply(benchmark::State& state, const std::string& bytes, bool reply) {
    pf::ScreenDriver driver;
    const pf::HttpResponse response = replyOf(bytes);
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
    benchmark::RegisterBenchmark("mapping/hotels-1000", [](benchmark::State& s) { mapHotels(s, false); });
    benchmark::RegisterBenchmark("mapping/hotels-1000-floor",
                                 [](benchmark::State& s) { parseBytes(s, bench::hotelListReply(1000)); });
    benchmark::RegisterBenchmark("mapping/flights-500", [](benchmark::State& s) { mapFlights(s, false); });
    benchmark::RegisterBenchmark("mapping/flights-500-floor",
                                 [](benchmark::State& s) { parseBytes(s, bench::flightListReply(500)); });
    benchmark::RegisterBenchmark("mapping/hotels-1000-decoded",
                                 [](benchmark::State& s) { decodeReply(s, bench::hotelListReply(1000), false); });
    benchmark::RegisterBenchmark("mapping/hotels-1000-reply",
                                 [](benchmark::State& s) { decodeReply(s, bench::hotelListReply(1000), true); });
    benchmark::RegisterBenchmark("mapping/hotels-1000-consumed", [](benchmark::State& s) { mapHotels(s, true); });
    benchmark::RegisterBenchmark("mapping/flights-500-decoded",
                                 [](benchmark::State& s) { decodeReply(s, bench::flightListReply(500), false); });
    benchmark::RegisterBenchmark("mapping/flights-500-reply",
                                 [](benchmark::State& s) { decodeReply(s, bench::flightListReply(500), true); });
    benchmark::RegisterBenchmark("mapping/flights-500-consumed", [](benchmark::State& s) { mapFlights(s, true); });
    const auto figure = [](const char* name, const char* floor) {
        bench::ratioFigure(std::string("mapping-") + name, std::string("mapping/") + name, floor, bench::TimeKind::Cpu);
    };
    for (const char* name : {"hotels-1000", "hotels-1000-decoded", "hotels-1000-reply", "hotels-1000-consumed"}) {
        figure(name, "mapping/hotels-1000-floor");
    }
    for (const char* name : {"flights-500", "flights-500-decoded", "flights-500-reply", "flights-500-consumed"}) {
        figure(name, "mapping/flights-500-floor");
    }
    return true;
}();

}  // namespace
