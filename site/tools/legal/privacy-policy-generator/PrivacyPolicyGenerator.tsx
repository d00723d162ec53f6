import { useState } from "react";
import { FieldGroup, PrimaryButton, TextInput, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { DocumentChecks } from "../documents/DocumentChecks";
import { ContactEmailField, WebsiteUrlField } from "../documents/ContactFields";
import { GeneratedDocumentSection } from "../documents/GeneratedDocumentSection";
import { useGeneratedDocument } from "../documents/useGeneratedDocument";
import "../legal.css";
import {
  COLLECTED_DATA,
  PRIVACY_BLANK_NAME_MESSAGE,
  privacyPolicyText,
  THIRD_PARTY_SERVICES,
  type CollectedDataKey,
  type ThirdPartyServiceKey,
} from "./privacyPolicy";

export default function PrivacyPolicyGenerator() {
  const [name, setName] = useState("");
  const [url, setUrl] = useState("");
  const [email, setEmail] = useState("");
  const [effectiveDate, setEffectiveDate] = useState("");
  const [collected, setCollected] = useState<ReadonlySet<CollectedDataKey>>(new Set());
  const [services, setServices] = useState<ReadonlySet<ThirdPartyServiceKey>>(new Set());
  const { generated, generate } = useGeneratedDocument(PRIVACY_BLANK_NAME_MESSAGE);

  const generatePolicy = () =>
    generate(name, (now) => privacyPolicyText({ name, url, email, effectiveDate, collected, services }, now));

  return (
    <div className="tool-stack">
      <ToolSection label="Website Information">
        <FieldGroup label="Website Name *">
          <TextInput value={name} onValueChange={setName} placeholder="e.g. My Website" />
        </FieldGroup>
        <WebsiteUrlField value={url} onValueChange={setUrl} />
        <TwoColumnRow>
          <ContactEmailField value={email} onValueChange={setEmail} />
          <FieldGroup label="Effective Date">
            <TextInput type="date" value={effectiveDate} onValueChange={setEffectiveDate} />
          </FieldGroup>
        </TwoColumnRow>
      </ToolSection>
      <ToolSection label="Data Collected">
        <DocumentChecks options={COLLECTED_DATA} checked={collected} onCheckedChange={setCollected} />
      </ToolSection>
      <ToolSection label="Third-Party Services">
        <DocumentChecks options={THIRD_PARTY_SERVICES} checked={services} onCheckedChange={setServices} />
      </ToolSection>
      <PrimaryButton onClick={generatePolicy}>Generate Privacy Policy</PrimaryButton>
      {generated !== undefined && <GeneratedDocumentSection label="Generated Privacy Policy" document={generated} />}
    </div>
  );
}
