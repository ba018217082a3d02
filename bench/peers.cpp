// asn1c and protobuf, at work on the page of 100 nodes that the library is measured with.
#include <PeerPage.h>
#include <benchmark/benchmark.h>
#include <nodes.pb.h>

#include <memory>
#include <stdexcept>

#include "samples.h"

namespace tavo::bench {
namespace {

// Must stay equal to the 100 in "EncodeNodes/100" and "DecodeNodes/100", which kRatios in
// bench/main.cpp divides by the times measured here.
constexpr int kRows = 100;

// Frees the page together with all that it points to, which a plain delete would not do for a
// structure that asn1c allocated.
struct FreePage {
  void operator()(PeerPage_t* page) const { ASN_STRUCT_FREE(asn_DEF_PeerPage, page); }
};
using Asn1cPage = std::unique_ptr<PeerPage_t, FreePage>;

Asn1cPage asn1cDecode(const std::string& octets) {
  // A null pointer tells ber_decode to allocate the page itself, so each call yields a new object,
  // as the library's own decoding benchmark does.
  void* page = nullptr;
  if (ber_decode(nullptr, &asn_DEF_PeerPage, &page, octets.data(), octets.size()).code != RC_OK) {
    throw std::runtime_error("asn1c refuses the library's octets");
  }
  return Asn1cPage(static_cast<PeerPage_t*>(page));
}

std::string asn1cEncode(PeerPage_t& page) {
  std::string octets;
  // der_encode hands over the octets piece by piece. The lambda captures nothing, so that it
  // converts to a C callback, and reaches the string through the last argument. A negative return
  // would stop the encoding.
  const auto append = [](const void* data, size_t size, void* target) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    return 0;
  };
  der_encode(&asn_DEF_PeerPage, &page, append, &octets);
  return octets;
}

void copyNode(const AsnNodeTab& from, peer::Node& to) {
  to.set_parent_submap_id(from.strParentSubmapID.data());
  to.set_node_id(from.strNodeID.data());
  to.set_dev_id(from.iDevID);
  to.set_symbol_type(from.strSymbolType.data());
  to.set_node_type(from.strNodeType.data());
  to.set_label(from.strLabel.data());
  to.set_dev_ip(from.strDevIP.data());
  to.set_daemon_proc_id(from.iDaemoniProcID);
  to.set_hw_dev_flag(from.iHwDevFlag);
  to.set_fix_flag(from.iFixFlag);
  for (const AsnSeviceState& entry : from.oStatus) {
    peer::State& state = *to.add_status();
    state.set_status(entry.iStatus);
    state.set_status_mask(entry.iStatusMask);
    state.set_pos(entry.iPos);
  }
  to.set_level(from.iLevel);
  to.set_pos_x(from.iPosX);
  to.set_pos_y(from.iPosY);
  to.set_comment(from.strComment.data());
  // The optional fields from here on are dereferenced unchecked. This relies on nodePage filling
  // every one of them, so a field left out there must be guarded here.
  to.set_view_id(*from.iViewID);
  for (const AsnInt& role : *from.iRoleType) to.add_role_type(role);
  to.set_user_id(*from.iUserID);
  to.set_role_dm_proc_id(*from.iRoleDmProcID);
  to.set_node_alias(from.strNodeAlias->data());
  for (const AsnTMKEY2SVAL& entry : *from.asnKey2Val) {
    peer::Pair& pair = *to.add_key2val();
    pair.set_key(entry.asnKey.data());
    pair.set_val(entry.asnVal.data());
  }
}

peer::Page protobufPage() {
  const AsnMapIfLoadNodesAck from = nodePage(kRows);
  peer::Page page;
  page.set_seq_no(from.iSeqNO);
  page.set_total_num(from.iTotalNum);
  for (const AsnNodeTab& node : from.oNodeSet) copyNode(node, *page.add_nodes());
  return page;
}

void Asn1cEncodeNodes(benchmark::State& state) {
  const std::string octets = octetsOf(nodePage(kRows));
  const Asn1cPage page = asn1cDecode(octets);
  // Checked once, before the timing starts: asn1c must reproduce the library's octets exactly, or
  // the two encoders would not be doing the same work.
  if (asn1cEncode(*page) != octets) throw std::runtime_error("asn1c writes other octets");
  for (auto _ : state) benchmark::DoNotOptimize(asn1cEncode(*page));
}

void Asn1cDecodeNodes(benchmark::State& state) {
  const std::string octets = octetsOf(nodePage(kRows));
  // The temporary page is destroyed at the end of each pass, so freeing it is part of the time, as
  // it is for the library.
  for (auto _ : state) benchmark::DoNotOptimize(asn1cDecode(octets));
}

void ProtobufEncodeNodes(benchmark::State& state) {
  const peer::Page page = protobufPage();
  // Builds a new string in every pass, so allocating the output counts, just as the library's
  // benchmark makes a new AsnBuf each time.
  for (auto _ : state) benchmark::DoNotOptimize(page.SerializeAsString());
}

void ProtobufDecodeNodes(benchmark::State& state) {
  const std::string octets = protobufPage().SerializeAsString();
  // A new Page for each pass keeps protobuf from reusing the memory of the previous one, which
  // would make it look faster than the others.
  for (auto _ : state) benchmark::DoNotOptimize(peer::Page().ParseFromString(octets));
}

// Registered without Arg, so the run names have no "/100" at the end. The entries in kRatios are
// spelled accordingly.
BENCHMARK(Asn1cEncodeNodes);
BENCHMARK(Asn1cDecodeNodes);
BENCHMARK(ProtobufEncodeNodes);
BENCHMARK(ProtobufDecodeNodes);

}  // namespace
}  // namespace tavo::bench
