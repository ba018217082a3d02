// Fills a request, encodes it, decodes it, dumps it, and has a damaged copy refused.
#include <iostream>
#include <memory>
#include <string>

#include "tavo_common_asn.h"

int main() {
  tavo::AsnSMLoginoutReq request;
  request.token->userID = 7;  // A mandatory record is there from the start.
  request.token->sessionID = 300;
  request.token->strToken = "s3cret";
  request.terminalID = new tavo::AsnOcts("console-1");  // Optional; the request owns it.

  tavo::AsnBuf out;
  tavo::AsnLen size = 0;
  if (!request.BEncPdu(out, size)) return 1;
  std::string octets(size, '\0');
  out.ResetMode();  // Rewinds it.
  out.GetSeg(octets.data(), static_cast<long>(size));
  std::cout << "Encoded " << size << " octets.\n";

  tavo::AsnSMLoginoutReq received;
  if (!received.BDecPdu(tavo::AsnBuf(octets.data(), octets.size()), size)) return 1;
  std::cout << received;
  received.PrintXML(std::cout);

  octets[4] = 0x04;  // The user's ID now claims to be a string.
  try {
    received.BDec(tavo::AsnBuf(octets.data(), octets.size()), size);
    return 1;
  } catch (tavo::CSM_Exception* thrown) {
    const std::unique_ptr<tavo::CSM_Exception> refusal(thrown);
    std::cout << "Refused with code " << refusal->m_errorCode << " of "
              << refusal->getCallStack()->file << ": " << refusal->what() << '\n';
  }
}
