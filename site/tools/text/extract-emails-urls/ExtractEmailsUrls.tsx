import { useState } from "react";
import { PrimaryButton, ResultGrid, ResultItem, TextInputSection, ToolSection } from "../../../frame/widgets";
import { LabelledChoices } from "../LabelledChoices";
import { AddressListSection } from "./AddressListSection";
import {
  DEFAULT_EXTRACT_CHOICE,
  EMAILS_FOUND_LABEL,
  EXTRACT_CHOICES,
  EXTRACT_PLACEHOLDER,
  NOTHING_FOUND_MESSAGE,
  URLS_FOUND_LABEL,
  emailsHeading,
  extractEmailsUrls,
  urlsHeading,
  type ExtractChoice,
  type Extraction,
} from "./extractEmailsUrls";

// The address matcher lets through "%", which a mail link would read as an escape.
const mailLink = (address: string) => `mailto:${encodeURI(address)}`;
const webLink = (address: string) => address;

export default function ExtractEmailsUrls() {
  const [input, setInput] = useState("");
  const [choice, setChoice] = useState<ExtractChoice>(DEFAULT_EXTRACT_CHOICE);
  const [extraction, setExtraction] = useState<Extraction>();

  return (
    <div className="text-tool">
      <TextInputSection
        label="Input Text"
        rows={8}
        placeholder={EXTRACT_PLACEHOLDER}
        value={input}
        onValueChange={setInput}
      />
      <ToolSection>
        <LabelledChoices label="Extract" options={EXTRACT_CHOICES} value={choice} onValueChange={setChoice} />
      </ToolSection>
      <PrimaryButton onClick={() => setExtraction(extractEmailsUrls(input))}>Extract</PrimaryButton>
      {extraction !== undefined && <ExtractionResult extraction={extraction} choice={choice} />}
    </div>
  );
}

/** Both lists are always found; the choice only picks what is shown. */
function ExtractionResult({ extraction, choice }: { readonly extraction: Extraction; readonly choice: ExtractChoice }) {
  const { emails, urls } = extraction;
  const showEmails = choice !== "urls";
  const showUrls = choice !== "emails";
  return (
    <>
      <ResultGrid className="extraction-counters">
        {showEmails && <ResultItem label={EMAILS_FOUND_LABEL}>{emails.length}</ResultItem>}
        {showUrls && <ResultItem label={URLS_FOUND_LABEL}>{urls.length}</ResultItem>}
      </ResultGrid>
      {showEmails && emails.length > 0 && (
        <AddressListSection heading={emailsHeading(emails.length)} addresses={emails} linkOf={mailLink} newWindow={false} />
      )}
      {showUrls && urls.length > 0 && (
        <AddressListSection heading={urlsHeading(urls.length)} addresses={urls} linkOf={webLink} newWindow />
      )}
      {choice === "both" && emails.length === 0 && urls.length === 0 && (
        <p className="text-tool-message">{NOTHING_FOUND_MESSAGE}</p>
      )}
    </>
  );
}
